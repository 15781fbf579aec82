#include "window/Portraits.h"

#include "catalogue/TechCatalogue.h"

// The images are compiled into this static library; its resource table has to
// be registered by hand, since nothing else refers to it.
static void registerImages() { Q_INIT_RESOURCE(images); }

namespace window {

QIcon portraitIcon(int character) {
  static const bool registered = (registerImages(), true);
  Q_UNUSED(registered);
  const QString name = catalogue::characterNames()[character].toLower();
  return QIcon(QStringLiteral(":/portraits/%1.svg").arg(name));
}

} // namespace window
