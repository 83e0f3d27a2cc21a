#pragma once

#include <memory>

#include "platform/wiring/Mediator.h"

namespace tarvo::puzzle {

class InitView;

// The root view's mediator: it has nothing to do.
class InitMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<InitView> view;
};

}  // namespace tarvo::puzzle
