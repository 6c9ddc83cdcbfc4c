import QtQuick

MyTextInputSkin {
    metrics: Theme.signUpTextInput
}
