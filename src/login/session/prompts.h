// The boxes of start-up, login and connection loss, which have one answer and so one button.
#pragma once

#include <functional>

// Shows the string in a box whose only button runs `onAnswer`.
void showPrompt(int stringId, std::function<void()> onAnswer = {});
// The button asks the host to restart the application.
void promptRestart(int stringId);
// Ends one busy period and says that the server refuses the login.
void showLoginRefusal(std::function<void()> onAnswer = {});
