// Drives the telemetry pages in headless Chromium: the map with Leaflet served from a local
// copy of the package (the page checks its integrity), the reply, archive and delete
// controls (behind Basic authentication, as through a reverse proxy), the machine page, and
// the dashboard with the map library unreachable.
//
// node dashboard_check.cjs <telemetry base URL> <admin token>
// Environment: VORN_BROWSER_TOOLS (folder with node_modules/playwright-core and
// node_modules/leaflet), CHROMIUM (default /usr/bin/chromium).
'use strict';

const path = require('path');
const tools = process.env.VORN_BROWSER_TOOLS;
const { chromium } = require(path.join(tools, 'node_modules', 'playwright-core'));
const leafletDist = path.join(tools, 'node_modules', 'leaflet', 'dist');

const [base, token] = process.argv.slice(2);
const CDN = 'https://unpkg.com/leaflet@1.9.4/dist/';

function check(condition, message) {
  if (!condition) throw new Error(message);
  console.log('ok - ' + message);
}

// Every script error and console error; requests that fail are listed apart.
function watch(page) {
  const seen = { errors: [], failed: [] };
  page.on('pageerror', (error) => seen.errors.push('pageerror: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') seen.errors.push('console: ' + message.text());
  });
  page.on('requestfailed', (request) => seen.failed.push(request.url()));
  page.on('dialog', (dialog) => dialog.accept());
  return seen;
}

async function serveLeafletLocally(context) {
  await context.route(CDN + '**', (route) => {
    const file = route.request().url().slice(CDN.length);
    route.fulfill({
      path: path.join(leafletDist, file),
      headers: { 'Access-Control-Allow-Origin': '*' },
      contentType: file.endsWith('.css') ? 'text/css' : 'application/javascript',
    });
  });
}

async function heatmapStatus(page, pattern) {
  await page.waitForFunction(
      (source) => new RegExp(source).test(document.getElementById('heatmap-meta').textContent), pattern.source,
      { timeout: 15000 });
  return page.textContent('#heatmap-meta');
}

async function clickAndReload(page, selector) {
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click(selector)]);
}

async function replyAndReload(page, ticket, text) {
  const form = `form[onsubmit="replyFeedback(event, ${ticket})"]`;
  await page.fill(`${form} input[name="msg"]`, text);
  await clickAndReload(page, `${form} button[type="submit"]`);
}

async function dashboardWithMap(browser) {
  // As through a same-host reverse proxy: the bridge asks for the token, the browser
  // answers with Basic credentials, and the page's own requests carry them too.
  const context = await browser.newContext({
    httpCredentials: { username: 'admin', password: token },
    extraHTTPHeaders: { 'X-Forwarded-For': '203.0.113.50' },
  });
  await serveLeafletLocally(context);
  const page = await context.newPage();
  const seen = watch(page);
  const tiles = [];
  page.on('response', (response) => {
    if (response.url().includes('/telemetry/tile/')) tiles.push(response.status());
  });

  await page.goto(base + '/admin');
  const all = await heatmapStatus(page, /^\(toutes dates/);
  check(all === '(toutes dates · 3 machines · 2 points agrégés)', 'map status for all dates: ' + all);
  check(await page.locator('#heatmap path.leaflet-interactive').count() === 2, 'two circles on the map');
  await page.waitForFunction(() => document.querySelectorAll('#heatmap img.leaflet-tile-loaded').length > 0);
  check(tiles.length > 0 && tiles.every((status) => status === 200), 'tiles come through the proxy: ' + tiles.length);
  const tooltip = await page.evaluate(() => {
    const layers = [];
    document.querySelectorAll('#heatmap path.leaflet-interactive').forEach((p) => layers.push(p.getAttribute('fill')));
    return layers.sort().join(' ');
  });
  check(tooltip === 'rgb(255,154,43) rgb(255,60,80)', 'circle colours from the ramp: ' + tooltip);

  await page.click('button[data-win="7d"]');
  const week = await heatmapStatus(page, /^\(7 derniers jours/);
  check(week === '(7 derniers jours · 3 machines · 2 points agrégés)', 'map status for 7 days: ' + week);
  check(await page.getAttribute('button[data-win="7d"]', 'class') === 'active', '7-day button active');
  check(await page.getAttribute('button[data-win="all"]', 'class') === '', 'all-dates button inactive');

  await replyAndReload(page, 3, 'réponse du tableau de bord');
  check((await page.textContent('#feedback-active')).includes('réponse du tableau de bord'), 'reply shown');
  await clickAndReload(page, 'button[onclick="archiveFeedback(2)"]');
  check((await page.textContent('#feedback-archived')).includes('Feedbacks archivés (1)'), 'ticket archived');
  await clickAndReload(page, '#feedback-active button[onclick="deleteFeedback(1)"]');
  check(await page.locator('button[onclick="deleteFeedback(1)"]').count() === 0, 'ticket deleted');
  await heatmapStatus(page, /^\(toutes dates/);

  check(seen.errors.length === 0, 'no script or console error: ' + JSON.stringify(seen.errors));
  await context.close();
}

async function machinePage(browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const seen = watch(page);
  await page.goto(base + '/machine/m1');
  check((await page.textContent('h1')) === 'Détail machine', 'machine page heading');
  await replyAndReload(page, 3, 'depuis la page machine');
  check((await page.textContent('#machine-feedback')).includes('depuis la page machine'), 'machine page reply shown');
  await clickAndReload(page, 'a.back');
  check(page.url().endsWith('/telemetry/admin'), 'back link to the dashboard');
  check(seen.errors.filter((e) => !e.includes('Failed to load resource')).length === 0,
        'no script error on the machine page: ' + JSON.stringify(seen.errors));
  await context.close();
}

async function dashboardWithoutLeaflet(browser) {
  const context = await browser.newContext();
  await context.route(CDN + '**', (route) => route.abort());
  const page = await context.newPage();
  const seen = watch(page);
  await page.goto(base + '/admin');
  const status = await heatmapStatus(page, /^\(erreur/);
  check(status === '(erreur : L is not defined)', 'map status shows the error: ' + status);
  const unexpected = seen.errors.filter((e) => !e.includes('Failed to load resource'));
  check(unexpected.length === 0, 'only the blocked library fails: ' + JSON.stringify(seen.errors));
  check(seen.failed.length > 0 && seen.failed.every((url) => url.startsWith(CDN)), 'failed requests: ' + seen.failed);
  // The rest of the page still works.
  await page.click('#feedback-archived summary');
  await clickAndReload(page, 'button[onclick="archiveFeedback(2)"]');
  check((await page.textContent('#feedback-archived')).includes('Feedbacks archivés (0)'), 'restored without the map');
  await context.close();
}

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // As root (CI) Chromium needs --no-sandbox; on a machine without outside network, its
    // background connections (updates, sync, QUIC probes) would only fail, many at a time.
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  try {
    await dashboardWithMap(browser);
    await machinePage(browser);
    await dashboardWithoutLeaflet(browser);
  } finally {
    await browser.close();
  }
})().catch((error) => {
  console.error('not ok - ' + error.message);
  process.exit(1);
});
