import QtQuick
import Orvo.Components
import Orvo.Skin

/// The input box of the account screens.
TextBox {
    id: box

    property alias prompt: box.placeholderText
    property alias icon: box.iconName
    property color backColor: Theme.accountField
    property color borderColor: Theme.accountFieldOutline
    property bool displayAsPassword: false

    echoMode: displayAsPassword ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"

    background: OrvoTextInputSkin {
        control: box
        contentBackgroundColor: box.backColor
        borderColor: box.borderColor
    }
}
