#pragma once

#include <stdexcept>

namespace ink {

/// The only exception the interpreter throws. Its text says what went wrong and where.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ink
