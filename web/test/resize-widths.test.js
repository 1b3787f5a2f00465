// Resizing an element on the twelve-column grid: the widths that follow the pointer.
import test from 'node:test';
import assert from 'node:assert/strict';
import { moveFreeResize, releaseFollowerSpan, snappedSpan, startFreeResize } from '../editor/ui/resize-widths.js';

const PITCH = 80;

// Move through the given travels (in pitches) one after the other, as pointer moves do; the last answer.
function dragTo(record, ...pitches) {
  let answer;
  for (const travel of pitches) answer = moveFreeResize(record, travel * PITCH, PITCH);
  return answer;
}

test('in a row of 6 + 6 the first element takes columns from the second, then pushes it onto the next line', () => {
  const record = startFreeResize([6, 6], 0);
  assert.deepEqual(dragTo(record, 1, 2), { span: 8, followerSpan: 4, lineBreak: null });
  assert.deepEqual(dragTo(record, 3), { span: 9, followerSpan: 3, lineBreak: null });
  // Pushing on: the second stays at 3 until the pointer is 24 pixels past where it fits.
  assert.deepEqual(dragTo(record, 3 + 20 / PITCH), { span: 9, followerSpan: 3, lineBreak: null });
  assert.deepEqual(dragTo(record, 3 + 30 / PITCH), { span: 9, followerSpan: 3, lineBreak: 1 });
  // On its own line the first can grow to the whole width.
  assert.deepEqual(dragTo(record, 4, 6, 9), { span: 12, followerSpan: 3, lineBreak: 1 });
  // Pulled back, the second returns only once 48 pixels of room have opened up.
  assert.deepEqual(dragTo(record, 3 - 40 / PITCH), { span: 9, followerSpan: 3, lineBreak: 1 });
  assert.deepEqual(dragTo(record, 3 - 50 / PITCH), { span: 8, followerSpan: 4, lineBreak: null });
  assert.deepEqual(dragTo(record, 0), { span: 6, followerSpan: 6, lineBreak: null });
});

test('the last element of a row of 8 + 4 drops onto a line of its own and rejoins', () => {
  const record = startFreeResize([8, 4], 1);
  assert.deepEqual(dragTo(record, 20 / PITCH), { span: 4, followerSpan: null, lineBreak: null });
  assert.deepEqual(dragTo(record, 30 / PITCH), { span: 4, followerSpan: null, lineBreak: 1 });
  assert.deepEqual(dragTo(record, 2, 8), { span: 12, followerSpan: null, lineBreak: 1 });
  // Back where it would fit, but not yet with 48 pixels to spare.
  assert.deepEqual(dragTo(record, 0), { span: 4, followerSpan: null, lineBreak: 1 });
  assert.deepEqual(dragTo(record, -50 / PITCH), { span: 3, followerSpan: null, lineBreak: null });
});

test('a last element already alone on its line counts as dropped and can rejoin the line above', () => {
  const record = startFreeResize([4, 4, 6], 2);
  assert.equal(record.dropped, true);
  assert.equal(record.before, 8);
  assert.deepEqual(dragTo(record, -2 - 40 / PITCH), { span: 4, followerSpan: null, lineBreak: 2 });
  // Rejoining needs 48 pixels to spare, so it comes back a column narrower than the room left.
  assert.deepEqual(dragTo(record, -2 - 50 / PITCH), { span: 3, followerSpan: null, lineBreak: null });
});

test('followers beyond the first line leave and return one by one, the last first', () => {
  const record = startFreeResize([4, 4, 4], 0);
  assert.deepEqual(dragTo(record, 1), { span: 5, followerSpan: 3, lineBreak: null });
  assert.deepEqual(dragTo(record, 1 + 30 / PITCH), { span: 5, followerSpan: 3, lineBreak: 2 });
  assert.deepEqual(dragTo(record, 5 + 30 / PITCH), { span: 9, followerSpan: 3, lineBreak: 1 });
  assert.equal(releaseFollowerSpan(record, 9), 3);
  // Pulled back far enough for one of them: the first returns, the last stays below.
  assert.deepEqual(dragTo(record, 3), { span: 7, followerSpan: 3, lineBreak: 2 });
  assert.deepEqual(dragTo(record, 0), { span: 4, followerSpan: 4, lineBreak: null });
});

test('at the release the first follower takes up the room the pushed-out followers left on the line', () => {
  const record = startFreeResize([6, 3, 3], 0);
  assert.deepEqual(dragTo(record, 0.4), { span: 6, followerSpan: 3, lineBreak: 2 });
  assert.deepEqual(dragTo(record, -0.55), { span: 5, followerSpan: 3, lineBreak: 2 });
  assert.equal(releaseFollowerSpan(record, 5), 4);
});

test('no width goes below 3 or above 12', () => {
  for (const [spans, index] of [[[6, 6], 0], [[6, 6], 1], [[12], 0], [[3, 3, 3, 3], 2], [[4, 8], 0]]) {
    const record = startFreeResize(spans, index);
    for (const travel of [-40, -13, -6, -1, 0, 2, 5, 9, 14, 40, 3, -20]) {
      const { span, followerSpan } = moveFreeResize(record, travel * PITCH, PITCH);
      assert.ok(span >= 3 && span <= 12, `${spans} #${index} at ${travel}: ${span}`);
      if (followerSpan !== null) assert.ok(followerSpan >= 3 && followerSpan <= 12, `${spans} follower at ${travel}: ${followerSpan}`);
    }
  }
});

test('snapped widths jump between 3, 4, 6, 8, 9 and 12; middle blocks grow two columns a pitch, right blocks grow leftwards', () => {
  const cases = [
    // [start span, direction, travel in pitches, expected]
    [6, 1, 0, 6],
    [6, 1, 1, 6], // 7 lies between 6 and 8: the smaller wins
    [6, 1, 1.2, 8],
    [6, 1, 3, 9],
    [6, 1, 4.6, 12],
    [6, 1, -2.4, 4],
    [6, 1, -20, 3],
    [6, 2, 1, 8],
    [6, 2, 3, 12],
    [6, 2, -1, 4],
    [6, -1, -2, 8],
    [6, -1, 2, 4],
    [12, 1, 30, 12],
  ];
  for (const [start, direction, pitches, expected] of cases) {
    assert.equal(snappedSpan(start, direction, pitches * PITCH, PITCH), expected, `${start} ×${direction} by ${pitches}`);
  }
});
