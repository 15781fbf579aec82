#pragma once

#include "window/UserPrompts.h"

#include <QString>
#include <QStringList>

// Answers the window's dialogs from a script and records its messages.
class ScriptedPrompts : public window::UserPrompts {
public:
  QString openAnswer;
  QString saveAsAnswer;
  QStringList messages;
  QStringList dialogTitles;

  QString openPath(const QString &title, const QString &filter) override {
    dialogTitles << title;
    lastFilter = filter;
    return openAnswer;
  }
  QString saveAsPath(const QString &title, const QString &filter) override {
    dialogTitles << title;
    lastFilter = filter;
    return saveAsAnswer;
  }
  void message(const QString &text) override { messages << text; }
  // Problems land in the same list, in order; `problems` counts them apart.
  void problem(const QString &text) override {
    messages << text;
    ++problems;
  }

  int problems = 0;

  QString lastFilter;
};
