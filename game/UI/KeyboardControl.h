#pragma once

#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace engine {
class GameObject;
}

namespace Ferlo {

class LettersCircle;
class Popup;

// The desktop keyboard. Keys go to the dialog on top while one is open, and only to it: Enter presses its
// default button once the dialog has finished opening (one without a safe default ignores it), the other
// keys do nothing there. The same holds for the extra-word explanation (Enter
// continues), and a full-screen ad takes no keys at all. Without a dialog, on the play screen, a letter
// selects the first unselected wheel letter showing it, Backspace takes the last one back, Enter submits the
// word and Space shuffles. (Escape is the back key everywhere; the screens manager answers it.)
class KeyboardControl : public engine::Component {
  public:
    // The keys as the settings popup lists them.
    static constexpr const char* KeysLine =
        "Keys: letters select, Backspace undoes, Enter submits, Space shuffles, Esc goes back";

    // What a tap on the object does: its press, release and click handlers, as the pointer would reach them.
    static void Click(engine::GameObject& object);

  protected:
    void Update() override;

  private:
    static void OnPopupKey(Popup& popup, engine::Input::KeyPress key);
    static void OnWheelKey(LettersCircle& wheel, engine::Input::KeyPress key);
};

}  // namespace Ferlo
