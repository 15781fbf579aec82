#include "window/Form1.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(images);
  QApplication::setApplicationName(QStringLiteral("Aldermoor SSE"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app-icon.svg")));

  window::Form1 form;
  form.show();
  // A state given on the command line (a file manager's "Open with") opens
  // once the window is up, so its messages have a parent to sit on.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1)
    QTimer::singleShot(0, &form, [&form, path = arguments.at(1)] { form.openStateFile(path); });
  return app.exec();
}
