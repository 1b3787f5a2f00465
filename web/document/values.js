// Small guards for reading untrusted JSON values: a file may hold anything anywhere.

/// Tell whether a value is a plain JSON object (not null, not an array).
export function isPlainObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/// Return the value when it is one of the allowed values, else the fallback.
export function readEnum(value, allowed, fallback) {
  return allowed.includes(value) ? value : fallback;
}

/// Return the plain objects of a value that should be an array; anything else gives [].
export function objectsOf(list) {
  return Array.isArray(list) ? list.filter(isPlainObject) : [];
}

/// Return the value when it is a plain object, else an empty object (not stored anywhere).
export function objectOrEmpty(value) {
  return isPlainObject(value) ? value : {};
}

/// Return `holder[key]` for a change: the plain object there, else a new empty one put there first.
export function objectToChange(holder, key) {
  if (!isPlainObject(holder[key])) holder[key] = {};
  return holder[key];
}

/// Tell whether a value is a string with something other than white space in it.
export function isNonBlank(value) {
  return typeof value === 'string' && value.trim() !== '';
}
