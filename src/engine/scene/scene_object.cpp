/*
 * Keeps the object tree and tells components what happens to it. Objects own their children and
 * components, while the parent pointer and the index of visuals and layout parts only borrow.
 * Building, reparenting and activating walk _Subtree to settle the activeInHierarchy flags first
 * and run component hooks after that. Destruction has two stages: Destroy queues an object with
 * the scene, and _End runs the final hooks and then expires what has ended.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/visual.h"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

// Hooks may add components, so the list is read afresh at each step.
void ForEachComponent(const std::vector<SceneObject*>& objects, const std::function<void(Component&)>& visit) {
    for (const SceneObject* object : objects)
        for (std::size_t i = 0; i < object->components().size(); ++i)
            visit(*object->components()[i]);
}

} // namespace

std::vector<Ref<SceneObject>> SceneObject::children() const {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(_children.size());
    for (const auto& child : _children)
        refs.emplace_back(*child);
    return refs;
}

// Goes depth first, so a match deep inside the first child wins over one on the second child
// itself. This object is tested even if it is inactive, as the filter applies to those below it.
Ref<SceneObject> SceneObject::Find(const QString& objectName, bool includeInactive) {
    for (SceneObject* object : _Subtree(includeInactive))
        if (object->name == objectName)
            return object;
    return nullptr;
}

SceneObject& SceneObject::AddChild(const QString& childName, const Template& build) {
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>());
    child.name = childName;
    child._parent = this;
    child._isBuilding = true;
    Changed(Change::Layout);
    try {
        if (build)
            build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    // Inside a template this object is still being built, so the child is left for the outermost
    // AddChild, which finishes the whole new subtree at once.
    if (!_isBuilding)
        child._FinishBuilding();
    return child;
}

// The object must have a parent. _parent changes only after _Detach, which looks the object up
// among the old parent's children.
void SceneObject::SetParent(SceneObject& newParent) {
    newParent._children.push_back(_Detach());
    _parent = &newParent;
    Changed(Change::Layout);
    _FollowParent();
}

int SceneObject::siblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    index = std::clamp(index, 0, _parent->childCount() - 1);
    if (index == siblingIndex())
        return;
    // The index counts places with the object taken out: for A, B, C, moving A to 1 gives B, A, C.
    auto self = _Detach();
    _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf)
        return;
    _activeSelf = active;
    if (_parent)
        _parent->Changed(Change::Layout);
    _FollowParent();
}

void SceneObject::Destroy() {
    if (_parent)
        Scene::Current()._doomedObjects.emplace_back(this);
}

// An inactive object asks for no repaint, but its layout is invalidated all the same.
void SceneObject::Changed(Change change) {
    if (_activeInHierarchy)
        Scene::Current().display.needsPaint = true;
    if (change != Change::Paint)
        Layout::Invalidate(*this);
}

void SceneObject::_Adopt(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    _IndexParts();
    added._FollowObject();
}

// The index borrows pointers from _components, so it has to be rebuilt whenever a component is
// added, removed, enabled or disabled.
void SceneObject::_IndexParts() {
    _visuals.clear();
    _layoutParts.clear();
    for (const auto& component : _components) {
        if (!component->isEnabled())
            continue;
        // A group's opacity holds for the object's own graphics too, whenever it was added.
        if (auto* visual = dynamic_cast<Visual*>(component.get()))
            _visuals.insert(dynamic_cast<CanvasGroup*>(visual) ? _visuals.begin() : _visuals.end(), visual);
        if (auto* part = dynamic_cast<LayoutPart*>(component.get()))
            _layoutParts.push_back(part);
    }
    Changed(Change::Layout);
}

void SceneObject::_Remove(Component& component) {
    component._End();
    component._Expire();
    // Looked up after _End, whose hook may add components and so move the list. The component
    // lives on in `removed` until the function returns, when neither the list nor the index points
    // to it.
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    const auto removed = std::move(*place);
    _components.erase(place);
    _IndexParts();
}

// Leaves _parent as it was: SetSiblingIndex still needs it, and SetParent overwrites it.
std::unique_ptr<SceneObject> SceneObject::_Detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent->Changed(Change::Layout);
    return self;
}

// Parents come first in the list, so each object reads a parent flag that is already final. The
// whole subtree is created before the first component follows its object.
void SceneObject::_FinishBuilding() {
    const auto built = _Subtree(true);
    for (SceneObject* object : built) {
        object->_isBuilding = false;
        object->_activeInHierarchy = object->_activeSelf && object->_parent->_activeInHierarchy;
    }
    ForEachComponent(built, &Component::_Create);
    ForEachComponent(built, &Component::_FollowObject);
}

void SceneObject::_FollowParent() {
    // Every flag is right before the first hook runs.
    std::vector<SceneObject*> changed;
    for (SceneObject* object : _Subtree(true)) {
        const bool active =
            object->_activeSelf && !object->_isBuilding && (!object->_parent || object->_parent->_activeInHierarchy);
        if (std::exchange(object->_activeInHierarchy, active) != active)
            changed.push_back(object);
    }
    ForEachComponent(changed, &Component::_FollowObject);
}

void SceneObject::_End() {
    const auto allEnded = [](const SceneObject* object) {
        return std::ranges::all_of(object->_components, [](const auto& component) { return component->_isEnded; });
    };
    // Again if a hook has added something below.
    auto doomed = _Subtree(true);
    for (; !std::ranges::all_of(doomed, allEnded); doomed = _Subtree(true))
        ForEachComponent(doomed, &Component::_End);

    ForEachComponent(doomed, [](Component& component) { component._Expire(); });
    for (SceneObject* object : doomed)
        object->_Expire();
}

// Uses its own stack and pushes children in reverse, so that the first is popped first: a root
// with A and B, and A1 below A, gives root, A, A1, B. A skipped inactive child hides everything
// below it.
std::vector<SceneObject*> SceneObject::_Subtree(bool includeInactive) const {
    std::vector<SceneObject*> found;
    std::vector<SceneObject*> pending{const_cast<SceneObject*>(this)};
    while (!pending.empty()) {
        SceneObject* object = found.emplace_back(pending.back());
        pending.pop_back();
        for (const auto& child : object->_children | std::views::reverse)
            if (includeInactive || child->_activeSelf)
                pending.push_back(child.get());
    }
    return found;
}

} // namespace engine
