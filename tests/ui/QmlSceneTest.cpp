// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlSceneTest.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>

namespace quavolin {

QmlSceneTest::QmlSceneTest()
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    window.resize(1280, 720);
    window.setColor(QColor(0x10, 0x11, 0x14));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
}

QmlSceneTest::~QmlSceneTest()
{
    // Emptied by hand because a vector promises no order for destroying its elements, and before
    // the log is read, so that warnings raised during destruction count too.
    while (!m_objects.empty())
        m_objects.pop_back();
    EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
}

QObject* QmlSceneTest::adopt(QObject* object)
{
    if (object) {
        // Keeps the QML engine's garbage collector from deleting an object that the unique_ptr
        // will delete as well.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        m_objects.emplace_back(object);
    }
    return object;
}

QObject* QmlSceneTest::create(const QString& path, const QVariantMap& properties)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Shell/") + path));
    QObject* object = component.createWithInitialProperties(properties);
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return adopt(object);
}

QQuickItem* QmlSceneTest::place(QObject* object)
{
    auto* root = qobject_cast<QQuickItem*>(object);
    EXPECT_NE(root, nullptr);
    if (root) {
        // Sets only the visual parent; ownership stays with m_objects. The size is copied once and
        // doesn't follow a later resize of the window.
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
    }
    return root;
}

QQuickItem* QmlSceneTest::show(const QString& path, const QVariantMap& properties)
{
    return place(create(path, properties));
}

QQuickItem* QmlSceneTest::showInline(const QByteArray& qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("file:///Inline.qml")));
    QObject* object = component.create();
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return place(adopt(object));
}

QObject* QmlSceneTest::standIn(const QByteArray& body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject {\n" + body + "\n}",
                      QUrl(QStringLiteral("file:///StandIn.qml")));
    QObject* object = component.create();
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return adopt(object);
}

QQuickItem* QmlSceneTest::item(const char* objectName) const
{
    for (const auto& object : m_objects) {
        // findChild() looks at descendants only, so a root's own object name is never matched. If
        // several objects hold the name, the one created first wins.
        if (auto* found = object->findChild<QQuickItem*>(QLatin1String(objectName)))
            return found;
    }
    return nullptr;
}

void QmlSceneTest::click(const char* objectName)
{
    QQuickItem* target = item(objectName);
    ASSERT_NE(target, nullptr) << objectName;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

bool QmlSceneTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void QmlSceneTest::screenshot(const QString& name)
{
    const QString dir = qEnvironmentVariable("QUAVOLIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    EXPECT_TRUE(window.grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace quavolin
