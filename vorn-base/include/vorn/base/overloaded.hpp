// An overload set of lambdas for std::visit: std::visit(Overloaded{[](const A&) {...}, ...}, v).
#pragma once

namespace vorn::base {

template <typename... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
// Spelled out: clang 16 does not deduce an aggregate's arguments from its initialisers.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace vorn::base
