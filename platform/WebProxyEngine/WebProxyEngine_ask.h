// How the stand-in's web proxy hands a request to the world and reports the answer through the engine's signal.
#pragma once

#include <WebProxyEngine.h>

#include "world/World.h"

#include <QPointer>

#include <QVariant>

#include <functional>
#include <memory>

namespace VyrEngine {

using FinishedSignal = void (WebProxyEngine::*)(int, int, const QString &);

// apply() changes the world, whether or not the engine is still there, and gives the error number.
inline bool ask(WebProxyEngine *engine, const QString &name, const QVariantList &args,
                const std::function<int()> &apply, const std::function<void(const StandIn::Result &)> &report)
{
    StandIn::world().take(name, args, [alive = QPointer(engine), apply, report](StandIn::Result result) {
        if (result.ok())
            result.errorNo = apply();
        if (alive)
            report(result);
    });
    return true;
}

inline bool ask(WebProxyEngine *engine, const QString &name, const QVariantList &args,
                const std::function<int()> &apply, FinishedSignal finished)
{
    return ask(engine, name, args, apply, [engine, finished](const StandIn::Result &result) {
        emit(engine->*finished)(result.networkError, result.errorNo, result.text);
    });
}

// For an answer that starts with a value, which apply() fills in.
template<typename Value, typename Apply>
bool ask(WebProxyEngine *engine, const QString &name, const QVariantList &args, Apply apply,
         void (WebProxyEngine::*finished)(Value, int, int, const QString &))
{
    const auto value = std::make_shared<std::decay_t<Value>>();
    return ask(
        engine, name, args, [apply, value] { return apply(*value); },
        [engine, finished, value](const StandIn::Result &result) {
            emit(engine->*finished)(*value, result.networkError, result.errorNo, result.text);
        });
}

} // namespace VyrEngine
