#!/usr/bin/env node
// Opens N WebSocket connections, checks each with one Ping, then holds them open
// until stdin closes or SIGTERM arrives. Prints "HOLDING n" once all are open.
// Usage: node hold-connections.js --port P [--host H] [--conns N]
'use strict';
const WebSocket = require('ws');

const args = { host: '127.0.0.1', port: 0, conns: 1000 };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].slice(2)] = process.argv[i + 1];
const url = `ws://${args.host}:${args.port}/`;

function open() {
  return new Promise((resolve, reject) => {
    const ws = new WebSocket(url, { perMessageDeflate: false });
    ws.once('open', () => {
      ws.once('message', () => resolve(ws));
      ws.send('{"type":"Ping"}');
    });
    ws.once('error', reject);
  });
}

(async () => {
  const sockets = [];
  for (let i = 0; i < Number(args.conns); i += 50) {
    const batch = Math.min(50, Number(args.conns) - i);
    sockets.push(...(await Promise.all(Array.from({ length: batch }, open))));
  }
  console.log(`HOLDING ${sockets.length}`);
  const stop = () => { sockets.forEach((s) => s.terminate()); process.exit(0); };
  process.on('SIGTERM', stop);
  process.stdin.on('end', stop);
  process.stdin.resume();
})().catch((e) => { console.error(e.message); process.exit(1); });
