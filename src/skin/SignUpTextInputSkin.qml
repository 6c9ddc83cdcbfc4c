import QtQuick
import Orvo.Skin

MyTextInputSkin {
    metrics: Theme.signUpTextInput
}
