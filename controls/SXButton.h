#pragma once

#include <QIcon>
#include <QPushButton>

// A push button with an icon at a fixed distance from its left edge (or centred), and
// its caption centred on both axes whatever the icon.
class CSXButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kCentred = -1;

    explicit CSXButton(const QString& caption, QWidget* pParent = nullptr);
    // The icon at the given size, leftOffset pixels from the left edge or kCentred.
    void SetIcon(const QIcon& icon, QSize size, int leftOffset);
    const QIcon& Icon() const { return m_icon; }
    QSize IconSize() const { return m_iconSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QSize m_iconSize;
    int m_nIconOffset = 0;
};
