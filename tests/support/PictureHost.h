/*
 * Serves byte arrays over HTTP on a free loopback port and notes the paths requested. The test
 * must run its event loop for answers to go out, and `put` a file before it is fetched, as an
 * unknown path gets a 404.
 */
#pragma once

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

namespace brellix::test {

/// A web host of pictures, served by the test's own event loop.
class PictureHost
{
public:
    PictureHost()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [=, this] { answer(*socket); });
        });
    }

    QString root() const { return QString("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

    /// Gives the file's address.
    QString put(const QString &path, const QByteArray &content)
    {
        m_files[path] = content;
        return root() + path;
    }

    static QByteArray png(QColor colour, QSize size = {480, 560})
    {
        QImage picture(size, QImage::Format_Mono);
        // Both palette entries hold the colour, so a pixel shows it whatever its index.
        picture.setColorTable({colour.rgb(), colour.rgb()});
        picture.fill(0);
        QBuffer file;
        picture.save(&file, "png");
        return file.data();
    }

    /// The paths that were asked for, in order.
    QStringList requests;

private:
    void answer(QTcpSocket &socket)
    {
        // Peeking leaves an incomplete request in the socket, to be looked at again when more
        // arrives.
        if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
            return;
        // "GET /a.png HTTP/1.1" gives "a.png", the form of key that `put` stores.
        const QString path = socket.readAll().split(' ').value(1).mid(1);
        requests.append(path);
        const QByteArray body = m_files.value(path);
        socket.write(m_files.contains(path) ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found");
        socket.write("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    QHash<QString, QByteArray> m_files;
    QTcpServer m_server;
};

} // namespace brellix::test
