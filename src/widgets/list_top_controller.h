#pragma once

#include "widgets/scroll_rect_interceptor.h"

/// A tap target, such as a page's header, that brings the active one of its sheets back to its top.
class ListTopController final : public Component {
public:
    std::vector<Ref<ScrollRectInterceptor>> scrollRectInterceptors;

    /// The first that is active, if any.
    Ref<ScrollRectInterceptor> scrollRectInterceptor() const;

    void Run();
    void ForceRun();
};
