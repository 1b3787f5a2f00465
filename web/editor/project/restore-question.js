// The question "Welcome back" asks: which project's changes, and from when, when the backup knows.

/// Holds the question for a backup of a project that was never saved.
export const UNNAMED_QUESTION = "We found changes from last time that weren't saved. Restore them?";

const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];

/// Say when a backup was made, in local time: "10:42" today, "3 December at 10:42" earlier this
/// year, "3 December 2025 at 10:42" before that.
export function backupMoment(time, now) {
  const at = new Date(time);
  const today = new Date(now);
  const clock = `${String(at.getHours()).padStart(2, '0')}:${String(at.getMinutes()).padStart(2, '0')}`;
  const sameYear = at.getFullYear() === today.getFullYear();
  if (sameYear && at.getMonth() === today.getMonth() && at.getDate() === today.getDate()) return clock;
  return `${at.getDate()} ${MONTHS[at.getMonth()]}${sameYear ? '' : ` ${at.getFullYear()}`} at ${clock}`;
}

/// Word the restore question for a backup's origin ({ fileName, time }).
export function restoreQuestion({ fileName, time }, now = Date.now()) {
  if (!fileName) return UNNAMED_QUESTION;
  const when = time === null ? '' : ` from ${backupMoment(time, now)}`;
  return `Your changes to ${fileName}${when} weren't saved. Restore them?`;
}
