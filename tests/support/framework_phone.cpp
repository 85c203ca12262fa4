#include "support/framework_phone.h"

#include "orvane/services.h"

namespace {

class RoutineHost final : public Component {};

} // namespace

void FrameworkPhone::Launch(const Template& build, std::vector<AppColor> colors) {
    Phone::Launch();
    AddServices(scene().canvas(), std::move(colors));
    WaitUntil(MemoryOptimiser::IsReady, "the framework's services");
    if (build)
        root().AddChild("Content", build);
    Step();
}

RoutineHandle FrameworkPhone::Start(Routine routine) {
    return root().GetOrAdd<RoutineHost>().StartRoutine(std::move(routine));
}

void FrameworkPhone::Run(Routine routine, double patience) {
    const RoutineHandle running = Start(std::move(routine));
    WaitUntil([&] { return !running; }, "a routine to end", patience);
}
