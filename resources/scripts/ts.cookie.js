/* Corvela cookie script: setCookie(name, value, days) and hasCookie(name) */
function setCookie(name, value, days)
{
   var expires = new Date(Date.now() + days * 86400000);
   document.cookie = name + '=' + encodeURIComponent(value) + '; expires=' + expires.toUTCString() + '; path=/';
}

function hasCookie(name)
{
   var cookies = document.cookie ? document.cookie.split(';') : [];
   for (var i = 0; i < cookies.length; i++)
   {
      var cookie = cookies[i].replace(/^\s+/, '');
      var at = cookie.indexOf('=');
      var key = at < 0 ? cookie : cookie.substring(0, at);
      if (key === name)
      {
         return at >= 0 && cookie.substring(at + 1) !== '';
      }
   }
   return false;
}
