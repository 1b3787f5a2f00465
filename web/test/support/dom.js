// Give Node tests the page's HTML parser: jsdom's DOMParser, installed only for tests.
import { JSDOM } from 'jsdom';

/// Install jsdom's DOMParser as globalThis.DOMParser (once).
export function installDomParser() {
  globalThis.DOMParser ??= new JSDOM('').window.DOMParser;
}

installDomParser();
