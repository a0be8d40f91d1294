// Page addresses are built without any user name or password the page was opened with:
// a request to an address that carries credentials is refused by the browser, while the
// credentials the browser keeps for this site are still sent.
function telemetryUrl(relative) {
  const url = new URL(relative, document.baseURI);
  url.username = '';
  url.password = '';
  return url.href;
}

async function postAndReload(relative, options) {
  const response = await fetch(telemetryUrl(relative), Object.assign({ method: 'POST' }, options || {}));
  if (!response.ok) alert('Erreur ' + response.status);
  location.reload();
}

async function replyFeedback(e, id) {
  e.preventDefault();
  const input = e.target.querySelector('input[name="msg"]');
  const message = input.value.trim();
  if (!message) return;
  const body = JSON.stringify({ message: message, author: 'admin' });
  input.value = '';
  await postAndReload('reply/' + id, { headers: { 'Content-Type': 'application/json' }, body: body });
}

async function archiveFeedback(id) {
  await postAndReload('archive/' + id);
}

async function deleteFeedback(id) {
  if (!confirm('Supprimer définitivement ce feedback ?')) return;
  await postAndReload('delete/' + id);
}

const RAMP = [
  [0.00, [56, 135, 255]],
  [0.25, [0, 220, 180]],
  [0.50, [255, 220, 60]],
  [0.75, [255, 140, 40]],
  [1.00, [255, 60, 80]],
];

function rampColour(t) {
  t = Math.min(1, Math.max(0, t));
  for (let i = 1; i < RAMP.length; i++) {
    const [t0, c0] = RAMP[i - 1];
    const [t1, c1] = RAMP[i];
    if (t <= t1) {
      const f = (t - t0) / (t1 - t0);
      const c = c0.map((v, k) => Math.round(v + (c1[k] - v) * f));
      return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')';
    }
  }
  return 'rgb(255,60,80)';
}

const WINDOW_LABELS = {
  '24h': 'dernières 24 h',
  '7d': '7 derniers jours',
  '30d': '30 derniers jours',
  'all': 'toutes dates',
};

let heatmap = null;
let heatmapError = null;
let pointLayer = null;

function setHeatmapStatus(text) {
  document.getElementById('heatmap-meta').textContent = text;
}

function plural(n) {
  return n > 1 ? 's' : '';
}

// Place names come from outside: tooltips get them as text, never as markup.
function tooltipContent(point) {
  const place = [point.city, point.region, point.country].filter((part) => part).join(', ') || '(inconnu)';
  const span = document.createElement('span');
  span.textContent = place + ' — ' + point.count + ' machine' + plural(point.count);
  return span;
}

async function loadWindow(win) {
  document.querySelectorAll('[data-win]').forEach((button) => {
    button.classList.toggle('active', button.dataset.win === win);
  });
  setHeatmapStatus('(chargement…)');
  try {
    if (!heatmap) throw heatmapError || new Error('carte indisponible');
    const response = await fetch(telemetryUrl('heatmap?window=' + encodeURIComponent(win)));
    if (!response.ok) throw new Error('HTTP ' + response.status);
    const points = await response.json();
    if (pointLayer) heatmap.removeLayer(pointLayer);
    pointLayer = L.layerGroup();
    const largest = Math.max(1, ...points.map((point) => point.count));
    let machines = 0;
    for (const point of points) {
      machines += point.count;
      const t = Math.sqrt(point.count / largest);
      const colour = rampColour(t);
      L.circleMarker([point.lat, point.lon], {
        radius: 8 + 22 * t,
        weight: 2,
        opacity: 0.9,
        fillOpacity: 0.55,
        color: colour,
        fillColor: colour,
      }).bindTooltip(tooltipContent(point), { direction: 'top' }).addTo(pointLayer);
    }
    pointLayer.addTo(heatmap);
    const label = WINDOW_LABELS[win] || win;
    setHeatmapStatus('(' + label + ' · ' + machines + ' machine' + plural(machines) + ' · ' + points.length +
        ' point' + plural(points.length) + ' agrégé' + plural(points.length) + ')');
  } catch (error) {
    setHeatmapStatus('(erreur : ' + error.message + ')');
  }
}

function initHeatmap() {
  try {
    heatmap = L.map('heatmap', { worldCopyJump: true, minZoom: 1 }).setView([20, 0], 2);
    L.tileLayer(telemetryUrl('tile/') + '{z}/{x}/{y}.png', {
      maxZoom: 18,
      attribution: '&copy; <a href="https://www.openstreetmap.org/copyright">OpenStreetMap</a> ' +
          '&copy; <a href="https://carto.com/attributions">CARTO</a>',
    }).addTo(heatmap);
  } catch (error) {
    heatmap = null;
    heatmapError = error;
  }
  document.querySelectorAll('[data-win]').forEach((button) => {
    button.addEventListener('click', () => loadWindow(button.dataset.win));
  });
  loadWindow('all');
}

if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', initHeatmap);
} else {
  initHeatmap();
}
