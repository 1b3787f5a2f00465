// The width arithmetic of resizing an element on its row's twelve-column grid, apart from
// the pointer and the page: spans in, spans out, as functions of pointer travel in pixels.

const COLUMNS = 12;
const NARROWEST = 3;
// How far the pointer must push past the line's end before a follower leaves it, and how
// much room must open up before it comes back; the gap between the two keeps it from flickering.
const PUSH_OUT_PX = 24;
const PULL_BACK_PX = -48;

/// Holds the widths a resize in a row with a centred or right-placed block jumps between.
export const SNAP_WIDTHS = [3, 4, 6, 8, 9, 12];

const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
const sum = (spans) => spans.reduce((total, span) => total + span, 0);

/// Choose the snap width nearest to the wanted span (the smaller on a tie). `direction` is 1 for a
/// block placed left, 2 for one placed middle (it grows both ways), -1 for one placed right.
export function snappedSpan(startSpan, direction, travel, pitch) {
  const wanted = startSpan + (direction * travel) / pitch;
  return SNAP_WIDTHS.reduce((best, width) => (Math.abs(width - wanted) < Math.abs(best - wanted) ? width : best));
}

/// Prepare a free resize of element `index` of a row whose spans are given: where its line begins,
/// which followers share the line, and whether the element has been dropped onto a line of its own.
export function startFreeResize(spans, index) {
  const lines = [];
  let line = 0;
  let running = 0;
  spans.forEach((span, at) => {
    if (at > 0 && running + span > COLUMNS) {
      line += 1;
      running = 0;
    }
    lines.push(line);
    running += span;
  });
  const lineTotal = (number) => sum(spans.filter((_, at) => lines[at] === number));
  const before = sum(spans.filter((_, at) => at < index && lines[at] === lines[index]));
  const record = { index, startSpans: [...spans], before, tail: spans.slice(index + 1) };
  if (record.tail.length === 0) {
    record.dropped = before === 0 && lines[index] > 0;
    if (record.dropped) record.before = lineTotal(lines[index] - 1);
    return record;
  }
  record.sharing = record.tail.filter((_, at) => lines[index + 1 + at] === lines[index]).length;
  record.pinned = record.sharing === record.tail.length;
  record.lineTotal = lineTotal(lines[index]);
  return record;
}

/// Follow the pointer `travel` pixels from where the free resize began, `pitch` pixels to a column.
/// Updates the record and returns { span, followerSpan (null without followers), lineBreak }, where
/// lineBreak is the row index of the element that must begin a new line, or null.
export function moveFreeResize(record, travel, pitch) {
  const startSpan = record.startSpans[record.index];
  const wanted = clamp(startSpan + travel / pitch, NARROWEST, COLUMNS);
  return record.tail.length === 0 ? moveLast(record, wanted, pitch) : moveWithTail(record, wanted, pitch);
}

function moveLast(record, wanted, pitch) {
  const overflow = (record.before + wanted - COLUMNS) * pitch;
  if (!record.dropped && record.before > 0 && overflow > PUSH_OUT_PX) record.dropped = true;
  else if (record.dropped && overflow <= PULL_BACK_PX) record.dropped = false;
  const widest = record.dropped ? COLUMNS : COLUMNS - record.before;
  const span = clamp(Math.round(wanted), NARROWEST, Math.max(NARROWEST, widest));
  return { span, followerSpan: null, lineBreak: record.dropped ? record.index : null };
}

function moveWithTail(record, wanted, pitch) {
  const { tail, before } = record;
  const followers = (count) => sum(tail.slice(0, count));
  let span = Math.round(wanted);
  for (let round = 0; round < 2 * tail.length + 2; round++) {
    const onLine = followers(record.sharing);
    const othersOnLine = onLine - tail[0];
    if (record.pinned) {
      if ((before + wanted + NARROWEST + othersOnLine - COLUMNS) * pitch > PUSH_OUT_PX) {
        tail[0] = NARROWEST;
        record.sharing -= 1;
        record.pinned = false;
        continue;
      }
      span = Math.min(span, COLUMNS - before - NARROWEST - othersOnLine);
      tail[0] = Math.max(NARROWEST, record.lineTotal - before - othersOnLine - span);
      break;
    }
    if (record.sharing > 0 && (before + wanted + onLine - COLUMNS) * pitch > PUSH_OUT_PX) {
      record.sharing -= 1;
      continue;
    }
    if (record.sharing < tail.length && (before + wanted + onLine + tail[record.sharing] - COLUMNS) * pitch <= PULL_BACK_PX) {
      record.sharing += 1;
      if (record.sharing === tail.length) {
        record.pinned = true;
        record.lineTotal = COLUMNS;
      }
      continue;
    }
    span = Math.min(span, COLUMNS - before - onLine);
    break;
  }
  const lineBreak = record.sharing < tail.length ? record.index + 1 + record.sharing : null;
  return { span: clamp(span, NARROWEST, COLUMNS), followerSpan: tail[0], lineBreak };
}

/// Give the first follower's span at the release: followers that no longer share the line leave
/// room on it, which the first follower takes up. Returns null when the element has no followers.
export function releaseFollowerSpan(record, span) {
  if (record.tail.length === 0) return null;
  const room = COLUMNS - record.before - span - sum(record.tail);
  return !record.pinned && room > 0 ? Math.min(COLUMNS, record.tail[0] + room) : record.tail[0];
}
