#pragma once

#include "orvane/orvane.h"
#include "support/phone.h"

/// A phone on which the framework's services are running, without a root view.
class FrameworkPhone : public Phone {
public:
    /// Starts a run with the services ready and input open. `build` then fills a child of `root()`, and a frame passes.
    void Launch(const Template& build = {}, std::vector<AppColor> colors = {});

    /// Starts the routine, which goes on as frames pass.
    RoutineHandle Start(Routine routine);
    /// Lets frames pass until the routine has ended.
    void Run(Routine routine, double patience = Patience);
};
