// The common surface of the end-to-end tests: what a test may do to the
// editor, the same in Chromium (Playwright) and in the real program (WebDriver).
//
// Each engine's driver implements these primitives:
//   click(selector, at)          a person's click in the middle of the element, or at `at`
//                                ({ x, y }, fractions of its box)
//   doubleClick(selector)        a person's double click there: two quick presses, as one gesture
//   choose(selector, value)      pick the option with that value in a list, as a person does with the pointer
//   type(text)                   keys typed into whatever has the focus
//   press(keys)                  one key or shortcut, Playwright's names: "Enter", "Control+z", "Shift+ArrowLeft"
//   drag(fromSelector, toSelector, at)  an HTML drag and drop with the real pointer; the target is
//                                found once the drag has begun (the page may redraw for it), and
//                                `at` ({ x, y }, fractions of its box, the middle unless told) is where it lands
//   slide(selector, dx, dy, at)  press on the element's middle (or at `at`, fractions of its box), move the
//                                pointer by (dx, dy) in small steps, release
//   evaluate(fn, ...args)        run fn(...args) in the page (async allowed); resolves to its JSON value
//   screenshot(path)             a PNG of what the page shows
//   reload()                     load the page again, storage kept
//   restart()                    end the browser or program and start it again on the same storage
//   close()                      end it for good and throw its storage away
// Everything below is built on evaluate, so both engines read the page alike.

/// Drive the editor page of one engine; subclasses supply the primitives above.
export class EditorDriver {
  /// Give the engine's name: "chromium" or "webkit".
  get engine() {
    throw new Error('EditorDriver subclasses name their engine');
  }

  /// Give the text a person reads in the element (its innerText), or null when there is none.
  text(selector) {
    return this.evaluate((s) => document.querySelector(s)?.innerText ?? null, selector);
  }

  /// Give an attribute of the element, or null when the element or attribute is missing.
  attribute(selector, name) {
    return this.evaluate((s, n) => document.querySelector(s)?.getAttribute(n) ?? null, selector, name);
  }

  /// Tell whether an element matches the selector.
  exists(selector) {
    return this.evaluate((s) => document.querySelector(s) !== null, selector);
  }

  /// Give the element's inner HTML, or null when there is none.
  html(selector) {
    return this.evaluate((s) => document.querySelector(s)?.innerHTML ?? null, selector);
  }

  /// Open a project document in the editor as the host hands over a chosen file.
  openProject(doc, name = 'luna.loomwell') {
    return this.evaluate((fileName, text) => window.Loomwell.openFile({ name: fileName, text }), name, JSON.stringify(doc));
  }

  /// Replace the page's body with a test fixture's markup (its scripts do not run).
  fixture(markup) {
    return this.evaluate((m) => { document.body.innerHTML = m; }, markup);
  }

  /// Wait until fn(...args) is truthy in the page; resolves to that value.
  async waitFor(fn, ...args) {
    const end = Date.now() + 10_000;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > end) throw new Error(`Timed out waiting in ${this.engine} for ${fn}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
}

/// Wrap fn and its arguments as a script expression that calls it; both engines run this text.
export function callExpression(fn, args) {
  return `(${fn}).apply(null, ${JSON.stringify(args)})`;
}
