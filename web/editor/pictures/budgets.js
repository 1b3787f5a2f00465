// The sizes, formats and byte budgets of the five kinds of picture the editor takes in.

/// Holds the element photo's limits: at most 1600 pixels wide, toward 120 KiB.
export const ELEMENT_PHOTO = { maxWidth: 1600, budget: 122880 };
/// Holds the background photo's limits: at most 1920 pixels wide, toward 220 KiB.
export const BACKGROUND_PHOTO = { maxWidth: 1920, budget: 225280 };
/// Holds the width a photo is never shrunk below to reach its budget.
export const SMALLEST_PHOTO_WIDTH = 480;
/// Holds the size under which a PNG photo is stored as it came.
export const UNTOUCHED_PNG_LIMIT = 307200;
/// Holds the logo's limits: within 800 by 240 pixels, toward 150 KiB.
export const LOGO = { maxWidth: 800, maxHeight: 240, budget: 153600 };
/// Holds the share picture's exact size and budget.
export const SHARE_PICTURE = { width: 1200, height: 630, budget: 307200 };
/// Holds the tab icon's side in pixels.
export const TAB_ICON_SIDE = 64;
