// The editor page's start-up: the starter document on the canvas, then the project's start-up
// sequence, which tells the host once it has settled.
import { makeStarterDocument } from './project/templates.js';
import { state } from './state.js';
import { startProject } from './ui/file-actions.js';
import { startShell } from './ui/shell.js';

state.doc = makeStarterDocument();
state.pageId = 'home';
startShell();
startProject();
