// Selecting words inside an editable box, as a person's drag over them would. Works with a
// Playwright page and with the two-engine editor driver alike (both offer click and evaluate).

/// Select the first occurrence of `words` inside the box matched by `boxSelector`.
export async function selectWords(target, boxSelector, words) {
  await target.click(boxSelector);
  await target.evaluate(([selector, wanted]) => {
    const box = document.querySelector(selector);
    const walker = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
    const texts = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) texts.push(node);
    const from = texts.map((node) => node.data).join('').indexOf(wanted);
    if (from < 0) throw new Error(`no "${wanted}" in the box`);
    const point = (at) => {
      for (const node of texts) {
        if (at <= node.data.length) return [node, at];
        at -= node.data.length;
      }
      throw new Error('past the end');
    };
    const range = document.createRange();
    range.setStart(...point(from));
    range.setEnd(...point(from + wanted.length));
    getSelection().removeAllRanges();
    getSelection().addRange(range);
  }, [boxSelector, words]);
}
