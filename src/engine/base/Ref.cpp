/*
 * Sorts exceptions that ended some work into quiet endings, which are dropped, and failures, which
 * are logged with the path of their context.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace engine {

DeadReference::DeadReference(std::string_view type, bool wasSet)
    : std::logic_error(fmt::format("use of {} {}", wasSet ? "a destroyed" : "an empty reference to a", type)) {}

bool IsQuietEnding(const std::exception_ptr& error, const Object* context) {
  try {
    // `error` must not be null: rethrowing a null pointer is undefined.
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return true;
  } catch (const DeadReference&) {
    // Without a context, a dead reference counts as a failure.
    return context && context->IsDestroyed();
  } catch (...) {
    return false;
  }
}

void ReportFailure(const std::exception_ptr& error, const Object* context) {
  if (IsQuietEnding(error, context)) return;
  LogError("Unhandled exception: {}{}", context ? context->Path() + ": " : "", MessageOf(error));
}

}  // namespace engine
