// What the panel remembers while the page runs, never stored in the document.

/// Holds which groups of the website panel are open; "social" is left unset until first opened.
export const openGroups = { website: true, pages: false, fonts: false, colors: false };

/// Holds the colour families whose custom picker was just opened and has not yet written: its first live change takes the snapshot.
export const customColourFamilies = new Set();
