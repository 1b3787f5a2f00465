import test from 'node:test';
import assert from 'node:assert/strict';
import { UNNAMED_QUESTION, restoreQuestion } from '../editor/project/restore-question.js';

// Local times, so the test reads the same in every time zone.
const at = (year, month, day, hours, minutes) => new Date(year, month - 1, day, hours, minutes).getTime();
const now = at(2026, 12, 14, 11, 5);

test('"Welcome back" names the project file and when its changes were made', () => {
  const cases = [
    [{ fileName: 'cafe.loomwell', time: at(2026, 12, 14, 10, 42) }, "Your changes to cafe.loomwell from 10:42 weren't saved. Restore them?"],
    [{ fileName: 'cafe.loomwell', time: at(2026, 12, 14, 9, 5) }, "Your changes to cafe.loomwell from 09:05 weren't saved. Restore them?"],
    [{ fileName: 'Shop Ω.loomwell', time: at(2026, 12, 13, 23, 59) }, "Your changes to Shop Ω.loomwell from 13 December at 23:59 weren't saved. Restore them?"],
    [{ fileName: 'cafe.loomwell', time: at(2025, 12, 14, 10, 42) }, "Your changes to cafe.loomwell from 14 December 2025 at 10:42 weren't saved. Restore them?"],
    [{ fileName: 'cafe.loomwell', time: null }, "Your changes to cafe.loomwell weren't saved. Restore them?"],
    [{ fileName: null, time: at(2026, 12, 14, 10, 42) }, "We found changes from last time that weren't saved. Restore them?"],
  ];
  for (const [origin, question] of cases) assert.equal(restoreQuestion(origin, now), question);
  assert.equal(UNNAMED_QUESTION, "We found changes from last time that weren't saved. Restore them?");
});
