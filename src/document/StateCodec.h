#pragma once

#include "document/FieldWriter.h"
#include "document/Progress.h"
#include "document/StateForm.h"
#include "document/StateImage.h"

#include <variant>

namespace document {

// Decodes every field group of a state into what the window shows, in the
// load order: global values, the seven characters, combination techs, the
// battle, the inventory, the options. Steps are reported as the load's
// progress bar expects them.
StateForm readState(
    const StateImage &image, const ProgressStep &progress = [](int) {});

// Encodes the window's values into the writes of a save, in the same order,
// or names the first field whose text cannot be stored. `loaded` is the image
// the form was read from: fields nobody changed write back its bytes.
std::variant<Patch, FieldError> writeState(const StateForm &form, const StateImage &loaded);

} // namespace document
