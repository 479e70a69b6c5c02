#pragma once

#include "BriskenUtil/UI/ElidedLabel.h"

namespace Kelvor::Brisken {

// An elided label for file names: the extension stays visible after the ellipsis ("IMG_2020…jpg").
class ElidedLabelWithExtention : public ElidedLabel {
public:
    explicit ElidedLabelWithExtention(QWidget* parent);

    void SetOriginText(QString const& fileName) override;
    // The whole file name, extension included.
    QString GetOriginText() const override;
    // The maximum width less the width of the extension.
    int Width() const override;
    // The maximum width, the extension's share included.
    int Room() const override;
    void PrepareViewText(QString& text) override;

private:
    QString m_extension;
};

} // namespace Kelvor::Brisken
