/*
 * Swaps the application's utilities translator: the previous one is taken out and destroyed first,
 * so a locale whose catalogue fails to load ends with none installed.
 */
#include "BriskenUtil/Util/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <glog/logging.h>

#include <memory>

namespace Kelvor::Util {
namespace {

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallTranslations(QString const& locale)
{
    auto& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    QString const file = QStringLiteral(":/BriskenUtil/translations/BriskenUtil_%1.qm").arg(locale);
    if (!translator->load(file)) {
        VLOG(20) << "No utilities translation for " << locale.toStdString();
        return false;
    }
    if (!QCoreApplication::installTranslator(translator.get())) {
        LOG(WARNING) << "Cannot install the utilities translation for " << locale.toStdString();
        return false;
    }
    // Qt keeps only a pointer and does not own the translator, so it is stored beyond this call;
    // the early returns above destroy theirs.
    installed = std::move(translator);
    return true;
}

} // namespace Kelvor::Util
