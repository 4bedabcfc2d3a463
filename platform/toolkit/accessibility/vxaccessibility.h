// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QAccessibleInterface;
class QObject;

// The accessibility of the toolkit: one interface factory gives every Vx
// widget (and each class the program adds with addClass) a Qt accessible
// interface of its role, name, state, value and actions, so screen readers
// reach every screen through Qt's bridge (AT-SPI on Linux).
//
// The widgets report their own changes through the notify functions, only
// while assistive technology listens (QAccessible::isActive): otherwise a
// change costs nothing more.
namespace VxAccessibility {

using Creator = QAccessibleInterface* (*)(QObject* object);

// Installs the factory; later calls do nothing.
void install();

// Objects whose own class (not a base class) is `className` get the
// interface `create` makes. A class added twice keeps the later creator.
void addClass(const char* className, Creator create);

bool reporting();

// `child` is the index of a child interface (a row, a key), -1 the object's own.
void notify(QObject* object, QAccessible::Event type, int child = -1);
void notifyState(QObject* object, const QAccessible::State& changed, int child = -1);
// The keyboard focus is on `child` of `object` now.
void notifyFocus(QObject* object, int child = -1);

} // namespace VxAccessibility
