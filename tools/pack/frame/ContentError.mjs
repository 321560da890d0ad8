/** A fault in an authored file. It is shown to the author as one line, without a stack trace. */
export class ContentError extends Error {
  /** `file` is relative to content/; `line` counts from 1 and may be left out. */
  constructor(message, file, line = 1) {
    super(file ? `content/${file}:${line}: error: ${message}` : `error: ${message}`);
    this.reason = message;
    this.where = file && `content/${file}:${line}`;
  }

  /** Several faults at once, one line each. */
  static all(errors) {
    if (errors.length === 1) return errors[0];
    const error = new ContentError('');
    error.message = errors.map(({message}) => message).join('\n');
    return error;
  }
}

/** Tells the author of a likely fault that does not stop the build. */
export function warn(message, file, line = 1) {
  console.warn(`content/${file}:${line}: warning: ${message}`);
}

export function describeFailure(failure, moduleName) {
  return failure instanceof ContentError ? failure.message : `${moduleName}: ${failure.stack}`;
}
