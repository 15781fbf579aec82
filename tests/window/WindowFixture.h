#pragma once

#include "ScriptedPrompts.h"
#include "fixture/SyntheticState.h"
#include "window/Form1.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A main window whose prompts a test scripts, and a folder for its states.
class WindowTest : public ::testing::Test {
public:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    auto owned = std::make_unique<ScriptedPrompts>();
    prompts = owned.get();
    form.setPrompts(std::move(owned));
  }

  QString write(const fixture::SyntheticState &state, const QString &name = "game.zst") {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(state.writeTo(path));
    return path;
  }

  static QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QWidget *control(const QString &accessibleName) {
    for (QWidget *widget : form.findChildren<QWidget *>())
      if (widget->accessibleName() == accessibleName)
        return widget;
    ADD_FAILURE() << "no control named " << accessibleName.toStdString();
    return nullptr;
  }

  void type(const QString &accessibleName, const QString &text) {
    auto *box = qobject_cast<QLineEdit *>(control(accessibleName));
    ASSERT_NE(box, nullptr) << accessibleName.toStdString();
    box->setText(text);
  }

  QTemporaryDir folder;
  window::Form1 form;
  ScriptedPrompts *prompts = nullptr;
};
