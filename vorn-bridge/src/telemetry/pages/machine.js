// Addresses without the credentials the page may have been opened with (see the dashboard).
function telemetryUrl(relative) {
  const url = new URL(relative, document.baseURI);
  url.username = '';
  url.password = '';
  return url.href;
}

async function replyFeedback(e, id) {
  e.preventDefault();
  const input = e.target.querySelector('input[name="msg"]');
  const message = input.value.trim();
  if (!message) return;
  const body = JSON.stringify({ message: message, author: 'admin' });
  input.value = '';
  const response = await fetch(telemetryUrl('../reply/' + id), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: body,
  });
  if (!response.ok) alert('Erreur ' + response.status);
  location.reload();
}
