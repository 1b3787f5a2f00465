// The property panel's controls and the history buttons as the panel tests reach them.

/// Find the property panel's control for a `data-field` key.
export const field = (page, key) => page.locator(`#propBody [data-field="${key}"]`);

/// Tell whether the Undo button can be pressed.
export const canUndo = (page) => page.locator('#btnUndo').isEnabled();

/// Press Undo as a person does.
export const undo = (page) => page.click('#btnUndo');
