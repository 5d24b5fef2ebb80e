// A visitor for std::visit made of lambdas.
#pragma once

// One visitor for std::visit made of several lambdas, each handling the
// alternatives its parameter takes.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
