// What the editor knows about the current document's file: where it came from, where Save
// writes, whether there are unsaved changes; and the texts the toolbar and title show for it.

/// Holds the file state of the current document.
export const file = {
  // A writable file handle; Save writes through it without asking.
  handle: null,
  fileName: null,
  // The name of a file opened without a save handle.
  openedFrom: null,
  downloaded: false,
  recovered: false,
  // The template record ({ name, bizName }) the document was started from and not saved since.
  template: null,
  unsaved: false,
};

/// Forget where the document came from, as for a newly started one.
export function resetFileState({ template = null } = {}) {
  Object.assign(file, {
    handle: null, fileName: null, openedFrom: null, downloaded: false, recovered: false, template, unsaved: false,
  });
}

const PRODUCT = 'Loomwell 2027';
const PROJECT_EXTENSION = /\.loomwell$/i;
const OLD_EXTENSION = /\.cobbleweb$/i;

/// Cut a final ".loomwell" (any case) off a file name.
export function withoutExtension(name) {
  return name.replace(PROJECT_EXTENSION, '');
}

/// Tell whether a file name is a project file this edition writes (".loomwell", any case).
export function isProjectFileName(name) {
  return PROJECT_EXTENSION.test(name);
}

/// Give the name an opened file is saved under: an old ".cobbleweb" name becomes ".loomwell".
export function savedNameFor(name) {
  return name.replace(OLD_EXTENSION, '.loomwell');
}

/// Give the save hint, which depends on whether the browser can ask where to save.
export function saveHint(canPickSaveFile) {
  return canPickSaveFile ? 'Save asks where to keep this project.' : 'Save downloads a copy, usually into your Downloads folder.';
}

/// Compute the file label's text, its tooltip and the display name (or null) from a file state.
export function fileLabel(state, { canPickSaveFile }) {
  const hint = saveHint(canPickSaveFile);
  if (state.handle && state.fileName) {
    const name = withoutExtension(state.fileName);
    return { text: name, displayName: name, tooltip: `Save writes to ${state.fileName}.` };
  }
  if (state.downloaded && state.fileName) {
    const name = withoutExtension(state.fileName);
    return {
      text: `Downloaded as ${name}`,
      displayName: name,
      tooltip: `Saved as ${state.fileName}. Each Save downloads a new copy, usually into your Downloads folder.`,
    };
  }
  if (state.recovered && state.fileName) {
    const name = withoutExtension(state.fileName);
    return {
      text: `Recovered ${name}, not saved yet`,
      displayName: name,
      tooltip: `Recovered from the automatic backup of ${state.fileName}. ${hint}`,
    };
  }
  if (state.openedFrom) {
    const name = withoutExtension(state.openedFrom);
    return { text: `Opened from ${name}`, displayName: name, tooltip: `Opened from ${state.openedFrom}. ${hint}` };
  }
  if (state.template) {
    const text = `${state.template.name.split(' / ')[0]} template, not saved yet`;
    return unnamed(text, `Started from the ${state.template.name} template. ${hint}`);
  }
  return unnamed(state.recovered ? 'Recovered work, not saved yet' : 'Not saved yet', hint);
}

function unnamed(text, tooltip) {
  return { text, displayName: null, tooltip: `${text}. ${tooltip}` };
}

/// Compute the document title: a star while unsaved, the display name, then the product name.
export function documentTitle(displayName, unsaved) {
  if (!displayName) return PRODUCT;
  return `${unsaved ? '*' : ''}${displayName} - ${PRODUCT}`;
}

/// Give the status text for the unsaved flag.
export function statusText(unsaved) {
  return unsaved ? 'Unsaved changes' : 'No unsaved changes';
}

// Characters no file system on the person's machines accepts in a name.
const FORBIDDEN = /[\\/:*?"<>|]/g;

/// Clean a name for use as a file name: accents dropped, only printable ASCII, no path characters.
export function cleanFileName(name) {
  return String(name)
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .replace(/[^\x20-\x7e]/g, '')
    .replace(FORBIDDEN, '')
    .replace(/\s+/g, ' ')
    .trim();
}

/// Suggest the first Save's file name from the site name (or the template's name while the
/// site still has the template's placeholder business name).
export function suggestedFileName(siteName, template) {
  const name = template && siteName === template.bizName ? template.name : siteName ?? '';
  return `${cleanFileName(name) || 'My Site'}.loomwell`;
}
