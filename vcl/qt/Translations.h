// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

// Qt's own texts, such as the text boxes' menu, in the user's language.
void LoadQtTranslation(QApplication& application);
