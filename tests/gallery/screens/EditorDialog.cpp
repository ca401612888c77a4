/*
 * Draws the editor dialog with a built score mode state, set before the dialog is shown. A null
 * editor passes through `showDialog` as null.
 */
#include "Classes/interfaces/debug-scene/EditorDialog.h"
#include "engine/thirteen/StateBuilder.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, EditorDialog) {
    shoot("editor", "fresh-deal", [] {
        EditorDialog* editor = EditorDialog::openNode();
        if (editor != nullptr) {
            editor->setState(engine::thirteen::StateBuilder(engine::thirteen::PointMode::Score).build(3));
        }
        return showDialog(editor);
    });
}

} // namespace
} // namespace dravlon
