#pragma once

#include "gateway/firebase_controller.h"

#include <QString>

// For the gateway's own files alone.

/// How an operation waits, and what it risks.
struct FirebaseController::Shape {
    bool fakeWait = false;     ///< it lasts a second at least
    bool isFunction = false;   ///< it is given a minute more
    bool isOptimistic = false; ///< the user is saved first and put back on failure
    bool isSignIn = false;     ///< it changes who is signed in, or who the user is

    /// After a failure has been reported and acted on, these would do harm by succeeding.
    bool ignoresLateAnswer() const { return isOptimistic || isSignIn; }
};

/// One run of an operation, as its request and its continuations see it.
class FirebaseController::Operation {
public:
    Operation(FirebaseController& gateway, QString resultCode, Shape shape, QString name);

    /// An empty text stands for the general error text.
    void End(bool isSuccess, const QString& text = {}) const;
    /// Fails with the string table's text of this code.
    void Refuse(const QString& textCode) const;

    /// A continuation that is given the result, faulted or not, unless the answer is no longer wanted.
    template <class Value, class Next>
    cloud::Completion<Value> Finally(Next next) const {
        return [operation = *this, next](const cloud::Result<Value>& result) {
            if (result.isFaulted() && operation._gateway)
                operation._NoteFault(result.fault());
            if (operation._isWanted())
                next(result);
        };
    }

    /// A continuation that is given the value. A fault fails the operation.
    template <class Value, class Next>
    cloud::Completion<Value> Then(Next next) const {
        return Finally<Value>([operation = *this, next](const cloud::Result<Value>& result) {
            result.isFaulted() ? operation.End(false) : next(result.value());
        });
    }

    /// The continuation of a last read, which ends the operation as `take` says.
    cloud::Completion<cloud::Snapshot> Taking(Take take) const;
    /// The continuation of a last write.
    cloud::Completion<> Written() const;

private:
    bool _isWanted() const;
    void _NoteFault(const cloud::Fault& fault) const;

    engine::Ref<FirebaseController> _gateway;
    QString _resultCode;
    Shape _shape;
    QString _name;
    QString _userCode;
};

/// The string table's text of this code.
QString TextOf(const QString& code);
