/*
 * Works out which fields a step has, which one is to be filled next and whether the step is
 * complete, and copies the typed code into its boxes.
 */
#include "screens/credentials/credential_panel.h"

namespace {

bool IsEmpty(const Ref<InputField>& field) {
    return field->text().isEmpty();
}

} // namespace

std::vector<Ref<InputField>> CredentialPanel::fields() const {
    std::vector all{email, password, passwordRepeat, phone, fake};
    // Removes the null references, which stand for the fields that this step lacks.
    std::erase_if(all, std::logical_not{});
    return all;
}

bool CredentialPanel::isFilled() const {
    return fake ? code().size() == CodeLength : std::ranges::none_of(fields(), IsEmpty);
}

InputField& CredentialPanel::nextField() const {
    const auto all = fields();
    // The search leaves out the last field, so its end is that field and can be dereferenced. This
    // needs a panel with at least one field.
    return **std::find_if(all.begin(), all.end() - 1, IsEmpty);
}

void CredentialPanel::ShowCode() const {
    // After six digits the ring stays on the last box, index 5, instead of running past the array.
    const int next = std::min(int(code().size()), CodeLength - 1);
    for (int i = 0; i < CodeLength; ++i) {
        digits[i]->text = code().mid(i, 1);
        rings[i]->SetActive(fake->isFocused() && i == next);
    }
}
