// A request from the system to end the program (SIGTERM, SIGINT), delivered through the event loop.
#pragma once

#include <QObject>

#include <functional>

namespace phone {

// Calls `handler` for every such request for as long as `context` lives. For one caller in a process.
void onTermination(QObject* context, std::function<void()> handler);

}  // namespace phone
