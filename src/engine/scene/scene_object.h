#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace engine {

class LayoutPart;
class Visual;

/// Fills a new, empty object. No hook runs before it returns, so it can set every field first.
using Template = std::function<void(SceneObject&)>;

/// A named rectangle in the scene's tree, with its components. Later children are painted over earlier ones.
class SceneObject final : public Entity {
public:
    QString name;
    Rect rect{*this};

    SceneObject* parent() const { return _parent; }
    /// Those that are to be destroyed later in this frame still count.
    int childCount() const { return int(_children.size()); }
    SceneObject& child(int index) const { return *_children.at(index); }
    std::vector<Ref<SceneObject>> children() const;
    /// The first object of that name, from this one downwards.
    Ref<SceneObject> Find(const QString& objectName, bool includeInactive = false);

    SceneObject& AddChild(const QString& childName, const Template& build = {});
    /// Moves the object to the end of another parent's children.
    void SetParent(SceneObject& newParent);
    int siblingIndex() const;
    /// The index is clamped to the places that there are.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Deactivating stops every routine on the object and below it.
    void SetActive(bool active);
    /// Destroys the object and everything below it, later in this frame.
    void Destroy();

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments);
    template <class T>
    T& GetOrAdd();

    // `T` is a component class or an interface. Each look-up begins with this object itself.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// The enabled components of each kind.
    const std::vector<Visual*>& visuals() const { return _visuals; }
    const std::vector<LayoutPart*>& layoutParts() const { return _layoutParts; }

    void Changed(Change change) override;

private:
    friend class Component;
    friend class Scene;

    void _Adopt(std::unique_ptr<Component> component);
    void _IndexParts();
    void _Remove(Component& component);
    std::unique_ptr<SceneObject> _Detach();
    void _FinishBuilding();
    void _FollowParent();
    void _End();
    /// This object and those below it, parents first.
    std::vector<SceneObject*> _Subtree(bool includeInactive) const;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Visual*> _visuals;
    std::vector<LayoutPart*> _layoutParts;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isBuilding = false;
};

template <class T, class... Arguments>
T& SceneObject::Add(Arguments&&... arguments) {
    auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& component = *owned;
    _Adopt(std::move(owned));
    return component;
}

template <class T>
T& SceneObject::GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

template <class T>
Ref<T> SceneObject::GetInChildren(bool includeInactive) const {
    for (const SceneObject* object : _Subtree(includeInactive))
        if (Ref<T> found = object->Get<T>())
            return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    for (const SceneObject* object : _Subtree(includeInactive))
        for (const auto& component : object->_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    return found;
}

} // namespace engine
