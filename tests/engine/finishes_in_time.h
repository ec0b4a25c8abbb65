// Runs a computation that must end; a hang fails the test program at once
// instead of blocking it until the test runner's time limit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <thread>

namespace tw::testing {

template <class F>
auto FinishesInTime(F f, std::chrono::seconds limit = std::chrono::seconds(10))
{
    using R = decltype(f());
    auto promise = std::make_shared<std::promise<R>>();
    auto result = promise->get_future();
    std::thread([promise, f]() mutable { promise->set_value(f()); }).detach();
    if (result.wait_for(limit) != std::future_status::ready) {
        std::cerr << "computation did not finish in time\n";
        std::_Exit(EXIT_FAILURE);
    }
    return result.get();
}

}  // namespace tw::testing
