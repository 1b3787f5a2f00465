// The light and dark theme of the editor. The head script picks the theme before anything
// is drawn; this module keeps the theme button in step and flips the theme.

const STORAGE_KEY = 'cobbleweb-theme';

function currentTheme() {
  return document.documentElement.getAttribute('data-theme') === 'light' ? 'light' : 'dark';
}

function labelButton(button, theme) {
  const label = theme === 'dark' ? 'Switch to the light theme' : 'Switch to the dark theme';
  button.title = label;
  button.setAttribute('aria-label', label);
}

/// Flip the editor between its light and dark theme and remember the choice.
export function toggleTheme() {
  const theme = currentTheme() === 'dark' ? 'light' : 'dark';
  document.documentElement.setAttribute('data-theme', theme);
  try {
    localStorage.setItem(STORAGE_KEY, theme);
  } catch {
    // The theme still changes for this session when storage refuses it.
  }
  labelButton(document.getElementById('btnTheme'), theme);
}

/// Label the theme button for the theme the head script chose, and make it flip the theme.
export function setUpThemeButton() {
  const button = document.getElementById('btnTheme');
  labelButton(button, currentTheme());
  button.addEventListener('click', toggleTheme);
}
