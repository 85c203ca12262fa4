#pragma once

#include "orvane/orvane.h"

struct BackButton {
    QString code;
    Ref<Entity> owner;
    std::function<void()> action;
};

/// The back key's stack. A press runs the newest action, and then removes every entry with its code.
class BackButtonController final : public Component {
public:
    static inline Ref<BackButtonController> Instance;

    /// The entry lasts no longer than `owner`.
    static void Queue(const QString& code, Ref<Entity> owner, std::function<void()> action);
    /// Queues the action under a new code, and returns that.
    [[nodiscard]] static QString Queue(Ref<Entity> owner, std::function<void()> action);
    /// Until this entry goes, the key reaches nothing that `owner` is painted over, whenever that was queued.
    static QString Block(Ref<Entity> owner) { return Queue(std::move(owner), {}); }
    static void Unqueue(const QString& code);

private:
    void OnCreated() override { Instance = this; }
    void OnUpdate() override;
    bool _isCovered(const BackButton& entry) const;

    std::vector<BackButton> _queue;
};
