// Setting up the editor's frame: the view hooks, the canvas, the toolbar and the keys.
import { editorFontFace } from '../../render/fonts/section.js';
import { choosePhoto } from '../pictures/photo-pick.js';
import { connectView } from '../state.js';
import { redrawCanvas, whenRedrawn } from './canvas.js';
import { writeHeadStyle } from './canvas-styles.js';
import { clickBesideCanvas, clickCanvas, pressOnCanvas, pressOutsideCanvas } from './clicks.js';
import { setUpExportDialog } from './export-dialog.js';
import { setUpPublishDialog } from './publish-dialog.js';
import { setUpCanvasDragging } from './drag.js';
import { endInPlaceEdit, startInPlaceEdit } from './in-place.js';
import { pressKey } from './keys.js';
import { setUpLinkDialog } from './link-dialog.js';
import { setUpPageDeleteDialog } from './page-delete.js';
import { refreshPalette, setUpPalette } from './palette.js';
import { pastePlainText } from './plain-paste.js';
import { rebuildPanel } from './panel.js';
import { setUpRichText } from './rich-bar.js';
import { followShownPage, setUpPreviewFrame, showPreview } from './preview-frame.js';
import { refreshPreviewPages, setUpPreviewButtons } from './preview-toggle.js';
import { setUpResizing } from './resize.js';
import { refreshTabs, setUpTabs } from './tabs.js';
import { setUpThemeButton } from './theme.js';
import { followToolbarHeight } from './toolbar-height.js';

/// Wire the editor's frame to the shared state and draw the current document for the first time.
export function startShell() {
  writeHeadStyle('editorFace', editorFontFace());
  connectView({ redraw: redrawCanvas, rebuildPanel, fillPreview: showPreview, choosePhoto, startInPlaceEdit, endInPlaceEdit });
  followToolbarHeight();
  setUpThemeButton();
  setUpPreviewButtons();
  setUpPreviewFrame();
  setUpExportDialog();
  setUpPublishDialog();
  setUpTabs();
  whenRedrawn(refreshTabs);
  whenRedrawn(refreshPreviewPages);
  whenRedrawn(followShownPage);
  setUpPalette();
  whenRedrawn(refreshPalette);
  setUpCanvasDragging();
  setUpResizing();
  setUpPageDeleteDialog();
  setUpLinkDialog();
  setUpRichText();
  document.getElementById('canvas').addEventListener('click', clickCanvas);
  document.getElementById('canvas').addEventListener('mousedown', pressOnCanvas);
  document.addEventListener('pointerdown', pressOutsideCanvas, true);
  document.getElementById('canvasWrap').addEventListener('click', clickBesideCanvas);
  document.addEventListener('keydown', pressKey);
  document.addEventListener('paste', pastePlainText);
  redrawCanvas();
  rebuildPanel();
}
