#pragma once

class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;

// The picture of the key: its Key Up and Key Down layers, which follow the tones while
// the animation is on, and the click that turns the animation on and off.
class CKeyPicturePart {
public:
    CKeyPicturePart(CQuillonView& form, CQuillonDoc& document);

    // Loads both layers and shows Key Up.
    void AddLayers();
    // The layers' tips on, and the stored choice whether the key follows the tones.
    void LoadAnimation();
    void ShowKeyLayer(bool down);
    void OnToneOn();
    void OnToneOff();
    void OnKeyPictureClicked();
    // Whether the key follows the tones.
    bool Animates() const { return m_bAnimateKey; }

private:
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    bool m_bAnimateKey = true;
};
